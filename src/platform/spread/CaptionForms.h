#pragma once

#include <QStringList>

#include <vector>

namespace qv {

/// For each caption of a row of columns, the shorter forms that it takes in turn where its header cannot show it
/// whole. A trailing コード goes first, as it goes from the names of coded fields, then kana at its end that only
/// inflect the kanji before them (取り), and then the characters before its last word, from the right. Its first
/// character and its last word stay, and so does the character at which it parts from another caption that ends in
/// the same word: what tells it from the others shows as long as anything of it does. No form is one that another
/// caption has or takes.
std::vector<QStringList> ShorterForms(const QStringList& captions);

} // namespace qv
