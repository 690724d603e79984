#pragma once
// A DDE conversation for tests: records every request and answers from a queue. A request
// with no answer left is reported as unscripted (unless defaultResult is set) and finds no
// program (NoService).
//
//     ScriptedDde dde;
//     ScopedDdeConversation use(dde);
//     dde.results.enqueue({DdeStatus::NoService});
//     dde.results.enqueue({DdeStatus::Ok});
//     ... run the code under test ...
//     EXPECT_EQ(dde.requests.at(1).topic, "WWW_OpenURL");

#include "platform/DdeConversation.h"
#include "platform/ScopedService.h"

#include <QList>
#include <QQueue>
#include <optional>

namespace tarvane {

struct DdeRequest {
    QString service;
    QString topic;
    QString item;
    int timeoutMs = -1;
    bool unexpected = false;
};

struct DdeWait {
    QString service;
    int ms = 0;
};

class ScriptedDde : public DdeConversation {
public:
    DdeResult Request(const QString &service, const QString &topic, const QString &item,
                      int timeoutMs = -1) override;
    bool WaitForService(const QString &service, int ms) override;

    bool AnyUnexpected() const;

    QList<DdeRequest> requests;
    QQueue<DdeResult> results;
    std::optional<DdeResult> defaultResult; // for requests past the queue, when set
    QList<DdeWait> waits;
    QQueue<bool> waitResults; // false when empty: the program did not come
};

using ScopedDdeConversation =
    ScopedService<DdeConversation, SetDdeConversation, InstalledDdeConversation>;

} // namespace tarvane
