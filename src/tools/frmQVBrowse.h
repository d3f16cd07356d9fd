#pragma once

#include "db/Racing.h"
#include "platform/forms/Form.h"

#include <functional>
#include <memory>

class QPlainTextEdit;

namespace qv {

class PageFetch;
struct PageResult;

/// The paddock report of one day and region, as plain text. It is fetched in the background, so a slow server holds up
/// no window.
class frmQVBrowse : public Form {
public:
    struct Race {
        RaceKey key;
        QString date; ///< yyyy/mm/dd
    };

    /// Replaces the open window, if any. `raceOnShow` is asked now and at each reload, until the window is closed.
    static void Open(std::function<Race()> raceOnShow);

    /// Unloads the window if there is one.
    static void Close();

private:
    explicit frmQVBrowse(std::function<Race()> raceOnShow);
    ~frmQVBrowse() override;

    void keyPressEvent(QKeyEvent* event) override;
    bool Form_Unload() override;

    void LoadPaddockInfo();
    void ShowPage(const PageResult& result);
    void ShowFailure(const QString& reason);

    std::function<Race()> raceOnShow_;
    QPlainTextEdit* Text1;
    std::unique_ptr<PageFetch> Inet1;
};

} // namespace qv
