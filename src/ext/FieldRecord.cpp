/*
 * Keeps pairs of key and value in a vector for their order and a hash for lookup. places_ holds
 * zero-based indexes into fields_, so the two must grow and be cleared together.
 */
#include "ext/FieldRecord.h"

#include "platform/Error.h"
#include "platform/text/Text.h"

namespace qv {

QString FieldRecord::Item(const QString& key) const
{
    const int place = PlaceOf(key);
    return place < 0 ? QString() : fields_[place].value;
}

void FieldRecord::SetItem(const QString& key, const QString& value)
{
    // A known key keeps its place and first spelling; only the value changes.
    if (const int place = PlaceOf(key); place >= 0) {
        fields_[place].value = value;
        return;
    }
    // Count is still the old size here, which is the index that push_back fills below.
    places_.insert(key, Count());
    places_.insert(FoldWidthAndCase(key), Count());
    fields_.push_back({key, value});
}

QString FieldRecord::KeyName(int index) const
{
    if (index < 1 || index > Count())
        throw Error(err::kOutOfRange, "項目の番号が範囲外です: " + QString::number(index));
    return fields_[index - 1].key;
}

void FieldRecord::Clear()
{
    fields_.clear();
    places_.clear();
}

int FieldRecord::PlaceOf(const QString& key) const
{
    const int place = places_.value(key, -1);
    return place >= 0 ? place : places_.value(FoldWidthAndCase(key), -1);
}

} // namespace qv
