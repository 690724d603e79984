#!/usr/bin/env bash
# Installs the Debian packages the editor needs to build, run and test, when missing.
set -euo pipefail
packages=(cmake g++ make qt6-base-dev qt6-base-private-dev qt6-base-dev-tools libgl-dev libgtest-dev
          libbenchmark-dev qt6-qpa-plugins dbus-daemon adwaita-icon-theme fonts-dejavu-core
          poppler-utils desktop-file-utils appstream dpkg-dev)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo_cmd=""
    [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
    $sudo_cmd apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}"
fi
