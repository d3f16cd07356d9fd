/*
 * Feeds expressions to a Python child one line at a time and waits for one line back per question.
 */
#include "faults/Witness.h"

namespace qv::test {
namespace {

// Line breaks in an answer go out escaped, so one question yields one line and Ask stays in step.
constexpr char kScript[] = R"py(
import collections, configparser, contextlib, fcntl, glob, shutil, sqlite3, sys, tempfile, warnings
warnings.simplefilter('ignore')
exec(sys.argv[1])
for question in sys.stdin:
    try:
        answer = str(eval(question))
    except Exception as error:
        answer = 'failed: ' + repr(error)
    print(answer.replace('\n', '\\n').replace('\r', '\\r'), flush=True)
)py";

} // namespace

Witness::Witness(const QString& definitions) : python_("/usr/bin/python3", {"-X", "utf8", "-c", kScript, definitions})
{
}

QString Witness::Ask(const QString& expression)
{
    python_.write(expression.toUtf8() + '\n');
    return python_.WaitForLine();
}

} // namespace qv::test
