#pragma once
// Answering a modal dialog that the code under test runs with exec().

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace tarvane::test {

// Calls answer with the next modal dialog once it is up (from inside its exec()).
inline void AnswerNextModal(std::function<void(QWidget *)> answer, int triesLeft = 200) {
    QTimer::singleShot(0, [answer = std::move(answer), triesLeft]() mutable {
        if (QWidget *modal = QApplication::activeModalWidget())
            answer(modal);
        else if (triesLeft > 0)
            AnswerNextModal(std::move(answer), triesLeft - 1);
    });
}

} // namespace tarvane::test
