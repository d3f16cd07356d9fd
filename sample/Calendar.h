#pragma once

#include "Racing.h"

namespace qv::sample {

/// The races of `secondDay` and the day before it, without their runners, day by day and course by course.
std::vector<Race> Weekend(QDate secondDay, bool withLocalCourse);

} // namespace qv::sample
