#include "svg/SvgDraw.h"

#include "svg/SvgPicture.h"

#include <type_traits>

extern "C" Q_DECL_EXPORT void qvDrawSvgInto(const QString& path, QSize size, QImage& picture)
{
    picture = qv::DrawSvg(path, size);
}

// The type that the loader expects, checked where the function is defined.
static_assert(std::is_same_v<decltype(&qvDrawSvgInto), qv::DrawSvgInto>);
