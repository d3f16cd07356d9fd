#pragma once

#include "platform/workbook/Workbook.h"
#include "platform/workbook/Xml.h"

#include <QHash>

namespace qv::workbook {

/// A workbook's style sheet. What it holds keeps its number, and only what it lacks is added, so that writing the
/// same cells again adds nothing.
class Styles {
public:
    /// The content of a style sheet with just the entries that every workbook must begin with.
    static const QString kBlank;

    explicit Styles(Node styleSheet);

    /// The number by which a cell asks for this format. `quoted` marks its text as typed behind an apostrophe.
    int Number(const CellFormat& format, bool quoted);

private:
    /// One of the style sheet's lists, whose entries go by their position.
    class List {
    public:
        List(Node list, std::string_view entryName);

        Node Draft() const { return Append(list_, entryName_); }

        /// The position of the draft, or of an equal entry that makes it needless.
        int Settle(Node draft);

    private:
        Node list_;
        std::string_view entryName_;
        int count_ = 0;
        QHash<QByteArray, int> positions_;
    };

    struct Known {
        CellFormat format;
        bool quoted;
        int number;
    };

    int Add(const CellFormat& format, bool quoted);
    int NumberFormatId(const QString& code);
    int FontId(const CellFormat& format);
    int FillId(Colour colour);
    int BorderId(const CellFormat& format);

    Node styleSheet_;
    List fonts_;
    List fills_;
    List borders_;
    List cellFormats_;
    std::vector<Known> known_;
};

} // namespace qv::workbook
