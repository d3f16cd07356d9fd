#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace qv {

class Error;
class ModuleMissing;

enum class MsgIcon { None, Information, Question, Exclamation, Critical };

struct Message {
    QString text;
    MsgIcon icon = MsgIcon::None;
    QString title;
    bool asks = false; ///< Yes and No, with No the default, in place of OK.
};

/// A modal message of plain text. An empty title stands for the application title.
void MsgBox(const QString& text, MsgIcon icon = MsgIcon::None, const QString& title = {});

/// The same over the window that it is about, in place of the active window.
void MsgBoxIn(QWidget* owner, const QString& text, MsgIcon icon = MsgIcon::None);

/// The same with Yes and No; true for Yes.
bool AskYesNo(const QString& text, MsgIcon icon = MsgIcon::Question, const QString& title = {});

/// Tells the user of a missing module, in a message over `window` or else over the active window, the first time that
/// it is missed in a run. `log` hears of it before the message waits for the user, who may never answer it.
void TellMissingOnce(const ModuleMissing& missing, QWidget* window, const std::function<void(const Error&)>& log = {});

/// Takes the place of the message boxes and gives the answer; an empty function brings them back. For tests.
void InterceptMessages(std::function<bool(const Message&)> interceptor);

} // namespace qv
