/*
 * Fills one table of pointers to libzip's functions by opening the library at run time and looking
 * up each function by name. Lib() is the way in: its first successful call builds the table, and
 * later calls return the same one.
 */
#include "platform/workbook/LibZip.h"

#include "platform/Error.h"

#include <dlfcn.h>

namespace qv::workbook {
namespace {

template <typename Function>
void Take(void* library, Function& function, const char* name)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    // Stopping here means that no table with an empty entry ever reaches a caller.
    if (!function)
        throw Error(err::kFileNotFound,
                    QString("ブックを扱うライブラリ %1 が古すぎます (%2 がありません)").arg(QV_LIBZIP, name));
}

LibZip Load()
{
    // It stays loaded until the program ends.
    void* library = dlopen(QV_LIBZIP, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        throw Error(err::kFileNotFound, "ブックを扱うライブラリ " QV_LIBZIP " がないか、読み込めません");
    LibZip zip{};
#define QV_TAKE(name) Take(library, zip.name, #name)
    QV_TAKE(zip_close);
    QV_TAKE(zip_delete);
    QV_TAKE(zip_discard);
    QV_TAKE(zip_fclose);
    QV_TAKE(zip_file_add);
    QV_TAKE(zip_fopen_index);
    QV_TAKE(zip_fread);
    QV_TAKE(zip_get_name);
    QV_TAKE(zip_get_num_entries);
    QV_TAKE(zip_open_from_source);
    QV_TAKE(zip_set_file_compression);
    QV_TAKE(zip_source_buffer_create);
    QV_TAKE(zip_source_close);
    QV_TAKE(zip_source_free);
    QV_TAKE(zip_source_keep);
    QV_TAKE(zip_source_open);
    QV_TAKE(zip_source_read);
    QV_TAKE(zip_source_stat);
    QV_TAKE(zip_stat_index);
#undef QV_TAKE
    return zip;
}

} // namespace

const LibZip& Lib()
{
    // An initialiser that throws leaves the static unset, so the next call runs Load again.
    static const LibZip zip = Load();
    return zip;
}

} // namespace qv::workbook
