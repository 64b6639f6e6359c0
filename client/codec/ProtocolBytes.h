#pragma once
// The two bytes that frame every message on the wire and join the fields of the local record caches.
// Nothing is escaped, so a text holding either of them cannot be carried as one field.

namespace velmora {

inline constexpr char FieldSeparatorByte = '\xFE';    // follows every field, the identifier included
inline constexpr char MessageTerminatorByte = '\xED'; // ends every message, in both directions

} // namespace velmora
