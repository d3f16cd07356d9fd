/*
 * Shortens table captions step by step, then drops whatever could be mistaken for another column.
 * Every caption is measured by CoreOf first, because the loop that shortens one compares its last
 * word with those of the others. Which forms belong to a single caption can be told only once all
 * of them are built, so that pass comes last.
 */
#include "platform/spread/CaptionForms.h"

#include "platform/spread/CaptionBreaks.h"

#include <QHash>

#include <algorithm>
#include <vector>

namespace qv {
namespace {

constexpr QStringView kCode = u"コード";

/// What is left of a caption once its trailing コード and kana are gone, and where its last word begins in that.
struct Core {
    qsizetype end = 0;
    qsizetype lastWord = 0;
};

qsizetype WithoutCode(QStringView caption)
{
    // A caption that is nothing but コード keeps it, so its end is not 0.
    return caption.size() - (caption.endsWith(kCode) && caption.size() > kCode.size() ? kCode.size() : 0);
}

Core CoreOf(QStringView caption)
{
    const qsizetype end = WithoutCode(caption);
    qsizetype kana = end;
    while (kana > 1 && caption[kana - 1].script() == QChar::Script_Hiragana)
        --kana;
    // Kana go only where a kanji stands before them: 取り ends at 1, while a caption all in hiragana
    // keeps its full length.
    const qsizetype core = kana < end && caption[kana - 1].script() == QChar::Script_Han ? kana : end;
    return {core, LastWordStart(caption.first(core))};
}

QStringView LastWord(QStringView caption, const Core& core)
{
    return caption.sliced(core.lastWord, core.end - core.lastWord);
}

} // namespace

std::vector<QStringList> ShorterForms(const QStringList& captions)
{
    std::vector<Core> cores;
    for (const QString& caption : captions)
        cores.push_back(CoreOf(caption));
    std::vector<QStringList> forms(captions.size());
    for (qsizetype at = 0; at < captions.size(); ++at) {
        const QString& caption = captions[at];
        const Core& core = cores[at];
        const QStringView lastWord = LastWord(caption, core);
        std::vector<bool> telling(core.lastWord + 1, false);
        telling[0] = true;
        for (qsizetype other = 0; other < captions.size(); ++other) {
            if (captions[other] == caption || LastWord(captions[other], cores[other]) != lastWord)
                continue;
            const auto parting = std::ranges::mismatch(caption, captions[other]).in1 - caption.begin();
            if (parting < core.lastWord)
                telling[parting] = true;
        }

        QStringList& shorter = forms[at];
        qsizetype end = WithoutCode(caption);
        if (end < caption.size())
            shorter << caption.first(end);
        while (end > core.end)
            shorter << caption.first(--end);
        QString form = shorter.isEmpty() ? caption : shorter.back();
        // Working from the right leaves the places still to come where they were, though the form
        // grows shorter. With the last word at 3, places 2 and 1 go in turn. `next` is where the
        // following character begins, so both halves of a surrogate pair go at once.
        for (qsizetype place = core.lastWord - 1, next = core.lastWord; place > 0; --place) {
            if (JoinsPrevious(caption[place]))
                continue; // a part of the character before it
            if (!telling[place]) {
                form.remove(place, next - place);
                shorter << form;
            }
            next = place;
        }
    }

    // A form that another caption has or takes could be taken for that caption.
    QHash<QString, qsizetype> owners;
    for (qsizetype at = 0; at < captions.size(); ++at) {
        for (const QString& form : QStringList(captions[at]) + forms[at]) {
            if (const auto known = owners.find(form); known == owners.end())
                owners.insert(form, at);
            else if (*known != at)
                *known = -1; // of more than one
        }
    }
    // Equal captions take equal forms, so each of them loses all of its own here.
    for (qsizetype at = 0; at < captions.size(); ++at)
        forms[at].removeIf([&](const QString& form) { return owners.value(form) != at; });
    return forms;
}

} // namespace qv
