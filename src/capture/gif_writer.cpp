// A GIF file, with 16-bit numbers little-endian:
//
//       0  "GIF87a"                      782  image left and top: 0, 0
//       6  screen width, height          786  image width, height
//      10  flags of the colour table     790  0: no table of its own, not interlaced
//      11  background 0, aspect 0        791  bits per pixel
//      13  256 times red, green, blue    792  blocks of LZW codes, each led by its length
//     781  ','                                an empty block, ';'
#include "capture/gif_writer.h"

#include <algorithm>
#include <climits>

#include "platform/bytes.h"

namespace {

constexpr uint8_t FULL_GLOBAL_TABLE = 0xF7;
constexpr uint8_t IMAGE_SEPARATOR = ',';
constexpr uint8_t TRAILER = ';';
constexpr int PIXEL_BITS = 8;

constexpr int GIF_CLEAR_CODE = 256;
constexpr int GIF_END_CODE = 257;
constexpr int GIF_FIRST_CODE = 258;
constexpr int FIRST_CODE_WIDTH = PIXEL_BITS + 1;
constexpr size_t GIF_BLOCK_FLUSH = 251;

constexpr int GIF_HASH_SIZE = 5003;
constexpr uint32_t HASH_SEED = 301;
constexpr int GIF_STORE_SIZE = 16384;
constexpr size_t GIF_MAX_MATCH = 97;

// Passing any of these clears the dictionary.
constexpr int GIF_MAX_CODE = 4093;
constexpr int GIF_MAX_STRINGS = 3335;
constexpr size_t GIF_STORE_LIMIT = 15379;

// An entry of the string store: its code in two bytes, its length, and the string.
constexpr size_t ENTRY_LENGTH = 2;
constexpr size_t ENTRY_STRING = 3;
// No entry lies at offset 0, which in the hash table marks an empty slot.
constexpr size_t FIRST_ENTRY = 1;

// Appends the blocks of one LZW stream to a file.
class GifEncoder {
public:
    explicit GifEncoder(std::vector<uint8_t>& file) : file_(file) {
        stringStore_.reserve(GIF_STORE_SIZE);
        Gif_ResetTable();
    }

    void Add(uint8_t pixel) {
        curString_.push_back(pixel);
        if (curString_.size() == 1) {
            prefixCode_ = pixel;
            return;
        }

        uint16_t& slot = FindSlot();
        if (slot != 0 && curString_.size() < GIF_MAX_MATCH) {
            prefixCode_ = Bytes_ReadLittle16(stringStore_, slot);
            return;
        }

        EmitPrefix();
        if (slot == 0) slot = StoreString();
        curString_.assign(1, pixel);
        prefixCode_ = pixel;
        if (IsFull()) {
            EmitPrefix();
            Gif_ResetTable();
        }
    }

    void Finish() {
        if (!curString_.empty()) EmitPrefix();
        Gif_EmitCode(GIF_END_CODE);
    }

private:
    int LastCode() const { return GIF_FIRST_CODE - 1 + codesAssigned_; }

    bool IsFull() const {
        return LastCode() > GIF_MAX_CODE || stringCount_ > GIF_MAX_STRINGS ||
               stringStore_.size() > GIF_STORE_LIMIT;
    }

    bool HoldsCurrentString(size_t entry) const {
        const std::span stored(&stringStore_[entry + ENTRY_STRING], stringStore_[entry + ENTRY_LENGTH]);
        return std::ranges::equal(stored, curString_);
    }

    // Takes the newest byte into the hash. Returns the current string's slot, or the empty one for it.
    uint16_t& FindSlot() {
        const uint32_t shorter = curString_.size() == 2 ? HASH_SEED * (curString_.front() + 1) : lastHash_;
        lastHash_ = (curString_.size() + curString_.back()) * shorter + 1;
        int slot = lastHash_;
        do {
            slot = (slot + 1) % GIF_HASH_SIZE;
        } while (hashTable_[slot] != 0 && !HoldsCurrentString(hashTable_[slot]));
        return hashTable_[slot];
    }

    uint16_t StoreString() {
        const uint16_t entry = stringStore_.size();
        Bytes_AppendLittle16(stringStore_, LastCode());
        stringStore_.push_back(curString_.size());
        stringStore_.insert(stringStore_.end(), curString_.begin(), curString_.end());
        ++stringCount_;
        return entry;
    }

    // A decoder uses up a code for every string it reads, also for the last before a clear or the end, and
    // reads what follows at the width that this leaves it with.
    void EmitPrefix() {
        Gif_EmitCode(prefixCode_);
        ++codesAssigned_;
        if (LastCode() == 1 << codeWidth_) ++codeWidth_;
    }

    void Gif_ResetTable() {
        Gif_EmitCode(GIF_CLEAR_CODE);
        codeWidth_ = FIRST_CODE_WIDTH;
        codesAssigned_ = stringCount_ = 0;
        curString_.clear();
        hashTable_.fill(0);
        stringStore_.resize(FIRST_ENTRY);
    }

    // Codes are packed from the least significant bit up.
    void Gif_EmitCode(uint32_t code) {
        looseBits_ |= code << bitPos_;
        for (bitPos_ += codeWidth_; bitPos_ >= CHAR_BIT; bitPos_ -= CHAR_BIT) {
            blockBuf_.push_back(looseBits_);
            looseBits_ >>= CHAR_BIT;
        }

        if (code == GIF_END_CODE && bitPos_ > 0) blockBuf_.push_back(looseBits_);
        if (code == GIF_END_CODE || blockBuf_.size() >= GIF_BLOCK_FLUSH) {
            file_.push_back(blockBuf_.size());
            file_.insert(file_.end(), blockBuf_.begin(), blockBuf_.end());
            blockBuf_.clear();
        }
    }

    std::vector<uint8_t>& file_;

    int codeWidth_ = FIRST_CODE_WIDTH;
    int codesAssigned_ = 0;
    int stringCount_ = 0;
    std::array<uint16_t, GIF_HASH_SIZE> hashTable_{};  // offsets into the store
    std::vector<uint8_t> stringStore_;

    std::vector<uint8_t> curString_;
    uint16_t prefixCode_ = 0;  // of the longest match so far
    uint16_t lastHash_ = 0;

    std::vector<uint8_t> blockBuf_;
    uint32_t looseBits_ = 0;  // those that do not fill a byte yet
    int bitPos_ = 0;
};

void WriteColourTable(std::vector<uint8_t>& file, const GifPalette* palette) {
    for (size_t index = 0; index < std::tuple_size_v<GifPalette>; ++index) {
        const uint8_t grey = index;
        const GifColour colour = palette ? (*palette)[index] : GifColour{grey, grey, grey};
        file.insert(file.end(), {colour.red, colour.green, colour.blue});
    }
}

}  // namespace

std::vector<uint8_t> Gif_Write(int width, int height, std::span<const uint8_t> pixels,
                               const GifPalette* palette) {
    std::vector<uint8_t> file;
    Bytes_AppendText(file, "GIF87a");
    for (int word : {width, height}) Bytes_AppendLittle16(file, word);
    file.insert(file.end(), {FULL_GLOBAL_TABLE, 0, 0});
    WriteColourTable(file, palette);

    file.push_back(IMAGE_SEPARATOR);
    for (int word : {0, 0, width, height}) Bytes_AppendLittle16(file, word);
    file.insert(file.end(), {0, PIXEL_BITS});

    GifEncoder encoder(file);
    for (uint8_t pixel : pixels) encoder.Add(pixel);
    encoder.Finish();
    file.insert(file.end(), {0, TRAILER});
    return file;
}
