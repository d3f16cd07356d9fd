#pragma once

#include <QDialog>
#include <QMainWindow>
#include <QPointer>

namespace qv {

/// A modeless window. It is made with new and deletes itself once unloaded; the program ends when no form is left
/// loaded, hidden ones included.
class Form : public QMainWindow {
    Q_OBJECT

public:
    explicit Form(const QString& name);
    ~Form() override;

    /// Shows the window, restored if it was minimised, and asks for the focus.
    void Show();

    /// What the close box does, also while the window is hidden or disabled. False when Form_Unload refused.
    bool Unload();
    bool IsLoaded() const { return loaded_; }

Q_SIGNALS:
    void Unloaded();

protected:
    /// Each time the desktop activates the window, which it may never do.
    virtual void Form_Activate() {}

    /// False keeps the window loaded.
    virtual bool Form_Unload() { return true; }

    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool loaded_ = true;
    bool unloading_ = false;
};

/// The form, or null when it was never made or has been unloaded.
template <typename T>
T* Loaded(const QPointer<T>& form)
{
    return form && form->IsLoaded() ? form.data() : nullptr;
}

/// The program's main loop; gives its exit status.
int RunWhileAFormIsLoaded();

/// A modal window, made on the stack and run with exec(). It is centred on its owner unless it places itself.
class Dialog : public QDialog {
public:
    Dialog(const QString& name, const QString& caption, QWidget* owner);

    void done(int result) override;

protected:
    /// On every way out, before the window goes.
    virtual void Form_Unload() {}

    /// Takes the close box away, for a dialog that is left through its buttons.
    void RemoveCloseBox() { setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint); }

    /// cmdCancel, which does what Esc does.
    QPushButton* MakeCancelButton();

    /// Once the dialog has its size.
    void CentreOnScreen();
};

} // namespace qv
