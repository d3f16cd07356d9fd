#pragma once

#include <QString>

#include <vector>

// Names, all put together from invented parts.
namespace qv::sample {

class Random;

struct Person {
    QString code;
    QString name;
    QString kana;
    int region = 1;     ///< 1 east, 2 west, 3 a visitor from elsewhere
    double skill = 0;   ///< 0 to 1
    int apprentice = 0; ///< A jockey's allowance in kilograms, which is also its code.
};

struct Sire {
    QString name;
    int line = 1; ///< 系統コード
    int age = 0;  ///< When the foal was born.
};

const std::vector<Person>& Jockeys();
const std::vector<Person>& Trainers();
const std::vector<Sire>& Sires();
const std::vector<Sire>& DamSires();

/// No name comes twice within 5,800 successive numbers.
QString HorseName(int number);

QString OwnerName(int number);
QString MareName(Random& random);
QString BreederName(Random& random);
QString RaceName(Random& random);

} // namespace qv::sample
