#pragma once

namespace qv {

/// Gives the font a second entry, for this program alone, that counts English among its languages, so that Qt loads
/// it once for all scripts of a text. To be called where nothing else reads fontconfig's list of fonts while it grows.
void AddEntryCountingEnglish(const char* family);

} // namespace qv
