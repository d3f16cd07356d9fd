#pragma once

#include "db/MemoTags.h"
#include "tools/NoteDialog.h"

namespace qv {

/// Edits a watch label: up to four characters in colours of their own, a comment, a memo and two dates.
class WatchDialog : public NoteDialog {
protected:
    /// All that tells a watched race from a watched horse.
    struct Kind {
        QString name;
        QStringList help;
        QString prompt;

        // The colours chosen during this run, with which a new label starts.
        Colour& foreColor;
        Colour& backColor;
    };

    WatchDialog(const Kind& kind, const QString& caption, const FieldRecord& stored, const QStringList& labelsInUse,
                QWidget* owner);

private:
    void Form_Load();
    QLayout* MakeControls();

    void cmdForeColor_Click();
    void cmdBackColor_Click();
    void ChooseColour(Colour& shown, Colour& ofThisRun);
    void ShowColours();

    bool Validate() override;
    NoteRow::Fields OtherFields() const override;

    const Kind& kind_;
    TaggedMemo tags_;
    LabelColours colours_;
    QComboBox* cmbCheck;
};

class frmQVCheckRace : public WatchDialog {
public:
    /// What the dialog needs of the race's row, and where the labels that it offers come from.
    static inline const QString kFields = "チェック, ユーザ短評, ユーザメモ";
    static inline const QStringList kLabelTables = {"T番組データ", "D番組データ"};

    frmQVCheckRace(TableFamily family, const RaceKey& key, const FieldRecord& race, const QStringList& labelsInUse,
                   QWidget* owner);

    const TableFamily flgTD;

private:
    static const Kind kKind;

    NoteRow Row() const override;

    QLabel* lblRaceKey;
};

class frmQVCheckUma : public WatchDialog {
public:
    static inline const QString kFields = "馬名, チェック, ユーザ短評, ユーザメモ";
    static inline const QStringList kLabelTables = {"T馬基本データ"};

    frmQVCheckUma(const QString& pedigreeNumber, const FieldRecord& horse, const QStringList& labelsInUse,
                  QWidget* owner);

private:
    static const Kind kKind;

    NoteRow Row() const override;

    QLabel* lblKetto;
};

} // namespace qv
