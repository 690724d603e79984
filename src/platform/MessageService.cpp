/*
 * Hands out the message service in use: the installed one if there is one, else a Qt one made when
 * first needed.
 */
#include "platform/MessageService.h"

#include "platform/QtMessageService.h"

namespace tarvane {

namespace {
MessageService *installedService = nullptr;
}

MessageService &Messages() {
    if (installedService)
        return *installedService;
    static QtMessageService qtService;
    return qtService;
}

void SetMessageService(MessageService *service) {
    installedService = service;
}

MessageService *InstalledMessageService() {
    return installedService;
}

} // namespace tarvane
