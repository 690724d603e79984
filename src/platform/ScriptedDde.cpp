/*
 * Answers DDE requests from queued results and keeps a record of each request and wait. A request
 * is answered by the queue first, then by defaultResult, and only when both are missing is it
 * marked unexpected and reported.
 */
#include "platform/ScriptedDde.h"

#include "platform/Unscripted.h"

#include <algorithm>

namespace tarvane {

DdeResult ScriptedDde::Request(const QString &service, const QString &topic, const QString &item,
                               int timeoutMs) {
    // Each path appends the request before returning, so the record also holds requests that got
    // no scripted result.
    DdeRequest request{service, topic, item, timeoutMs, false};
    if (!results.isEmpty()) {
        requests.append(request);
        return results.dequeue();
    }
    if (defaultResult) {
        requests.append(request);
        return *defaultResult;
    }
    request.unexpected = true;
    requests.append(request);
    ReportUnscripted(QStringLiteral("DDE request to \"%1\", topic \"%2\", item \"%3\" had no "
                                    "scripted result")
                         .arg(service, topic, item));
    return {DdeStatus::NoService, QString(), QStringLiteral("unscripted")};
}

bool ScriptedDde::WaitForService(const QString &service, int ms) {
    waits.append({service, ms});
    // Unlike a request, a wait with nothing queued is neither marked nor reported; it just answers
    // false.
    return waitResults.isEmpty() ? false : waitResults.dequeue();
}

bool ScriptedDde::AnyUnexpected() const {
    return std::any_of(requests.begin(), requests.end(),
                       [](const DdeRequest &request) { return request.unexpected; });
}

} // namespace tarvane
