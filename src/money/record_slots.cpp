/*
 * Encodes and decodes the fixed 128-byte slots of the player files. The reader finds each slot by
 * its offset and reads it through a bounds-checked little-endian word. The writer appends one
 * padded slot per call, so the order of its calls is the order of the slots.
 */
#include "money/record_slots.h"

#include <algorithm>

#include "money/record_text.h"

namespace rollwell {
namespace {

std::size_t slotOffset(std::size_t slot) {
    return (slot - 1) * recordSlotSize;
}

void appendWord(std::string& out, std::uint16_t value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>(value >> 8));
}

}  // namespace

std::optional<std::uint16_t> RecordReader::word(std::size_t offset) const {
    // Both bytes must lie inside the file; a word that runs past its end is damaged, not zero.
    if (offset + 2 > bytes_.size()) return std::nullopt;
    const auto low = static_cast<unsigned char>(bytes_[offset]);
    const auto high = static_cast<unsigned char>(bytes_[offset + 1]);
    // Little-endian: bytes 0x2C 0x01 give 0x012C, which is 300.
    return static_cast<std::uint16_t>(low | high << 8);
}

std::optional<std::string> RecordReader::text(std::size_t slot) const {
    const std::size_t offset = slotOffset(slot);
    if (offset >= bytes_.size()) return std::string();
    const std::optional<std::uint16_t> length = word(offset);
    // For slot 2 (offset 128), a length of 10 needs the file to reach byte 140.
    if (!length || *length > maxTextRecordLength || offset + 2 + *length > bytes_.size()) return std::nullopt;
    return fromWindows1252(bytes_.substr(offset + 2, *length));
}

std::optional<std::int16_t> RecordReader::number(std::size_t slot) const {
    const std::size_t offset = slotOffset(slot);
    if (offset >= bytes_.size()) return std::int16_t{0};
    const std::optional<std::uint16_t> value = word(offset);
    if (!value) return std::nullopt;
    return static_cast<std::int16_t>(*value);
}

void RecordWriter::text(std::string_view utf8) {
    std::string encoded = toWindows1252(utf8);
    // The cut comes after encoding, so the limit counts code-page bytes, one per character.
    encoded.resize(std::min(encoded.size(), maxTextRecordLength));
    std::string record;
    appendWord(record, static_cast<std::uint16_t>(encoded.size()));
    slot(record + encoded);
}

void RecordWriter::number(int value) {
    std::string record;
    appendWord(record, static_cast<std::uint16_t>(std::clamp(value, INT16_MIN, INT16_MAX)));
    slot(record);
}

void RecordWriter::slot(std::string_view record) {
    bytes_.append(record);
    bytes_.append(recordSlotSize - record.size(), '\0');
}

}  // namespace rollwell
