#pragma once

namespace tarvane {

// The editor's start: prepares the shared state, shows the main frame and the first window.
int Main(int argc, char **argv);

} // namespace tarvane
