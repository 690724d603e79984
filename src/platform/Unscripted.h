#pragma once
// What a scripted stand-in does when the code under test asks it for something the test did
// not script (a dialog with no script queued, a question with no answer left): it reports
// it here and then answers as the user's Cancel would.
//
// The test programs install a handler that fails the running test; without one the report
// goes to the log as a critical message.

#include <QString>
#include <functional>

namespace tarvane {

using UnscriptedHandler = std::function<void(const QString &what)>;

void ReportUnscripted(const QString &what);
// Installs the handler and returns the one it replaces; an empty one restores the log.
UnscriptedHandler SetUnscriptedHandler(UnscriptedHandler handler);

} // namespace tarvane
