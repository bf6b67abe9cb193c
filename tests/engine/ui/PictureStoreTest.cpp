/*
 * Checks that pictures are reached through non-zero handles, that a removed handle stays dead, and
 * that pixel data must fit the stated size.
 */
#include "engine/ui/PictureStore.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

TEST(PictureStoreTest, HandlesFindTheirPictureAndAreNotReused) {
    PictureStore store;
    const uint32_t a = store.add(2, 1, std::vector<uint8_t>(8, 255));
    ASSERT_NE(a, 0u);
    ASSERT_TRUE(store.find(a));
    EXPECT_EQ(store.find(a)->width, 2);
    EXPECT_TRUE(store.replace(a, 1, 1, {1, 2, 3, 4}));
    // A new picture has version 1, and a successful replace raises it.
    EXPECT_EQ(store.find(a)->version, 2u);
    store.remove(a);
    EXPECT_EQ(store.find(a), nullptr);
    const uint32_t b = store.add(1, 1, {0, 0, 0, 0});
    EXPECT_NE(b, a) << "a stale handle must not find the next picture";
    EXPECT_EQ(store.find(a), nullptr);
}

TEST(PictureStoreTest, PixelsMustMatchTheSize) {
    PictureStore store;
    // Four bytes per pixel make 2 x 2 need 16, so 15 are refused with handle 0.
    EXPECT_EQ(store.add(2, 2, std::vector<uint8_t>(15)), 0u);
    EXPECT_EQ(store.add(0, 4, {}), 0u);
    EXPECT_EQ(store.add(-1, -1, std::vector<uint8_t>(4)), 0u);
    const uint32_t h = store.add(1, 1, {0, 0, 0, 0});
    EXPECT_FALSE(store.replace(h, 2, 2, {0, 0, 0, 0}));
    EXPECT_FALSE(store.replace(h + 100, 1, 1, {0, 0, 0, 0}));
    EXPECT_EQ(store.size(), 1u);
}

} // namespace
} // namespace gw
