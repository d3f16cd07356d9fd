/*
 * Reads the command line, checks it and hands the folder and options to MakeFolder. The checks
 * come before that call, so a refused command line leaves the disk untouched. A refusal and a
 * qv::Error both end in a message on the error stream and exit code 1.
 */
#include "Folder.h"

#include "platform/Error.h"
#include "platform/os/Clock.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <iostream>

namespace {

// Race keys and pedigree numbers carry two digits of the year.
constexpr int kMostYears = 50;

// Returns the exit code, so that main can report and leave in one statement.
int Refuse(const QString& why)
{
    std::cerr << "qv-sample: " << why.toStdString() << '\n';
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QCommandLineOption today("today", "The second day of this week's races.", "yyyymmdd");
    const QCommandLineOption years("years", "Add that many years of past races.", "N", "0");
    const QCommandLineOption empty("empty", "Only the tables and the rows of the code tables.");
    QCommandLineParser parser;
    parser.setApplicationDescription("Makes a program folder with invented race data.");
    parser.addPositionalArgument("DIR", "The folder; it must not hold a database yet.");
    parser.addOptions({today, years, empty});
    parser.addHelpOption();
    // Handles --help and unknown options itself by ending the program.
    parser.process(application);

    bool isNumber = false;
    // Qt wants "MM" for months, as "mm" means minutes, though the help text shows yyyymmdd.
    const qv::sample::Options options{
        .today = parser.isSet(today) ? QDate::fromString(parser.value(today), "yyyyMMdd") : qv::Today(),
        .years = parser.value(years).toInt(&isNumber),
        .empty = parser.isSet(empty),
    };
    if (parser.positionalArguments().size() != 1 || parser.positionalArguments().constFirst().isEmpty())
        return Refuse("name one folder; see --help");
    // A text that is no date gives an invalid QDate, whose year is 0, so this catches it too.
    if (options.today.year() < 1900)
        return Refuse("--today takes a date as yyyymmdd");
    // toInt gives 0 for a text that is no number, which would pass the range check; hence
    // `isNumber`.
    if (!isNumber || options.years < 0 || options.years > kMostYears)
        return Refuse(QString("--years takes a number from 0 to %1").arg(kMostYears));

    try {
        qv::sample::MakeFolder(parser.positionalArguments().constFirst(), options);
    } catch (const qv::Error& error) {
        return Refuse(error.what());
    }
}
