/*
 * Compares the string hash with known CRC-32 values, read both as unsigned and as signed 32-bit
 * numbers.
 */
#include <gtest/gtest.h>

#include "engine/math/Hash.h"

using namespace engine;

TEST(Hash, StringHashIsZlibCrc32AsSignedInt) {
  struct Case {
    const char* text;
    uint32_t crc;
    int32_t hash;
  };
  // The signed column is the same bits: 0xCBF43926 is 3421780262, and subtracting 2^32 gives
  // -873187034.
  const Case cases[] = {{"The quick brown fox jumps over the lazy dog", 0x414FA339u, 1095738169},
                        {"", 0u, 0},
                        {"123456789", 0xCBF43926u, -873187034},
                        {"Base Layer.Idle", 0x55694079u, 1432961145},
                        {"Base Layer.Run", 0xCEA82859u, -827840423},
                        {"Speed", 0xCEE7D1F2u, -823668238},
                        {"Ünïcödé 😀", 111597994u, 111597994}};
  for (const Case& c : cases) {
    EXPECT_EQ(Crc32(c.text), c.crc) << c.text;
    EXPECT_EQ(StringHash(c.text), c.hash) << c.text;
  }
}
