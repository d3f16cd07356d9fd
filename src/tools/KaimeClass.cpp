/*
 * Keeps a bet list in fixed-width fields, packs it into a record of 822 bytes and reads a file of
 * such records back. The setters bring texts to their width in characters; KaimeRecord then turns
 * each field into the same number of CP932 bytes. Because of that each field has a fixed offset,
 * on which ReadKaimeRecords relies.
 */
#include "tools/KaimeClass.h"

#include "platform/Error.h"
#include "platform/text/Cp932.h"
#include "platform/text/Numbers.h"

#include <algorithm>

namespace qv {
namespace {

constexpr int kKeyWidth = 8;
constexpr int kNameWidth = 60;
constexpr int kCountWidth = 2;
// 8 + 60 + 2 bytes of race data, 50 slots of 3 × 5 bytes, and 2 for the line end: 70 + 750 + 2.
constexpr int kRecordSize = 822;

QString Unset(int width)
{
    return {width, QChar::Null};
}

QString Fitted(const QString& text, int width)
{
    return text.leftJustified(width, u' ', true);
}

/// The field in as many bytes as it has characters: double-byte ones use up its padding.
QByteArray FieldBytes(const QString& field)
{
    // A name of 30 double-byte characters and 30 blanks makes 90 bytes; the cut to 60 takes off
    // just the blanks. leftJustified fills up whatever the cut leaves short, so the fields behind
    // it do not shift.
    return CutCp932(ToCp932(field), field.size()).toByteArray().leftJustified(field.size(), ' ');
}

int Checked(int index)
{
    if (index < 0 || index >= KaimeClass::kSlots)
        throw Error(err::kOutOfRange, "インデックスが有効範囲にありません");
    return index;
}

} // namespace

KaimeClass::KaimeClass() : race_{Unset(kKeyWidth), Unset(kNameWidth), Unset(kCountWidth)}
{
    for (Slot& slot : slots_)
        slot.fill(Unset(kFieldWidth));
}

void KaimeClass::SetRaceInfo(const RaceInfo& race)
{
    race_ = {Fitted(race.key, kKeyWidth), Fitted(race.name, kNameWidth), Fitted(race.count, kCountWidth)};
}

void KaimeClass::SetKaime(int index, const Slot& fields)
{
    Slot& slot = slots_[Checked(index)];
    for (size_t field = 0; field < slot.size(); ++field)
        slot[field] = Fitted(fields[field], kFieldWidth);
}

const KaimeClass::Slot& KaimeClass::GetKaime(int index) const
{
    return slots_[Checked(index)];
}

QByteArray KaimeRecord(const KaimeClass& list)
{
    const auto& [key, name, count] = list.GetRaceInfo();
    QByteArray record = FieldBytes(key) + FieldBytes(name) + FieldBytes(count);
    // The count text decides how many slots are written, not which of them were set. Above 50,
    // GetKaime throws.
    for (int slot = 0, used = static_cast<int>(LeadingNumber(count)); slot < used; ++slot) {
        for (const QString& field : list.GetKaime(slot))
            record += FieldBytes(field);
    }
    // NUL bytes stand in for the unused slots, so that the line end is at byte 820 whatever the
    // count.
    return record.leftJustified(kRecordSize - 2, '\0') + "\r\n";
}

std::vector<std::pair<QString, std::vector<KaimeClass::Slot>>> ReadKaimeRecords(QByteArrayView file)
{
    constexpr int kSlotsAt = kKeyWidth + kNameWidth + kCountWidth;
    constexpr int kSlotWidth = 3 * KaimeClass::kFieldWidth;
    std::vector<std::pair<QString, std::vector<KaimeClass::Slot>>> records;
    // An incomplete record at the end of the file is left out.
    for (qsizetype at = 0; at + kRecordSize <= file.size(); at += kRecordSize) {
        const QByteArrayView record = file.sliced(at, kRecordSize);
        // Both names refer into the new element. They stay valid because nothing else is added to
        // `records` during this round.
        auto& [key, slots] = records.emplace_back(QString::fromLatin1(record.first(kKeyWidth)).trimmed(),
                                                  std::vector<KaimeClass::Slot>());
        const auto count =
            static_cast<int>(LeadingNumber(QString::fromLatin1(record.sliced(kSlotsAt - kCountWidth, kCountWidth))));
        // The clamp keeps a damaged count from reading past the fiftieth slot, which ends at byte
        // 820.
        for (int slot = 0; slot < std::clamp(count, 0, KaimeClass::kSlots); ++slot) {
            KaimeClass::Slot& fields = slots.emplace_back();
            // Field 1 of slot 2 starts at 70 + 2 × 15 + 5 = 105. Latin-1 gives one character for
            // each byte, and the padding blanks stay in the text.
            for (int field = 0; field < 3; ++field)
                fields[field] = QString::fromLatin1(record.sliced(
                    kSlotsAt + slot * kSlotWidth + field * KaimeClass::kFieldWidth, KaimeClass::kFieldWidth));
        }
    }
    return records;
}

} // namespace qv
