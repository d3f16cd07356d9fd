#pragma once

#include <zip.h>

namespace qv::workbook {

/// The part of libzip that the archive uses. The library is loaded when a workbook is first read or written, not at
/// start: nothing else needs it, and with the cryptography library that it brings along it would lengthen each start.
struct LibZip {
    decltype(&::zip_close) zip_close;
    decltype(&::zip_delete) zip_delete;
    decltype(&::zip_discard) zip_discard;
    decltype(&::zip_fclose) zip_fclose;
    decltype(&::zip_file_add) zip_file_add;
    decltype(&::zip_fopen_index) zip_fopen_index;
    decltype(&::zip_fread) zip_fread;
    decltype(&::zip_get_name) zip_get_name;
    decltype(&::zip_get_num_entries) zip_get_num_entries;
    decltype(&::zip_open_from_source) zip_open_from_source;
    decltype(&::zip_set_file_compression) zip_set_file_compression;
    decltype(&::zip_source_buffer_create) zip_source_buffer_create;
    decltype(&::zip_source_close) zip_source_close;
    decltype(&::zip_source_free) zip_source_free;
    decltype(&::zip_source_keep) zip_source_keep;
    decltype(&::zip_source_open) zip_source_open;
    decltype(&::zip_source_read) zip_source_read;
    decltype(&::zip_source_stat) zip_source_stat;
    decltype(&::zip_stat_index) zip_stat_index;
};

/// Loads the library on first use; raises an Error when it cannot, and tries again at the next call.
const LibZip& Lib();

} // namespace qv::workbook
