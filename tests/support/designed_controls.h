#pragma once
// Checks controls against rows that read like a design table: id, container,
// place and size in twips, design text.
#include <gtest/gtest.h>

#include <vector>

#include "forms/screen.h"

namespace designcheck {

struct Designed {
    const char* id;
    const char* parent;
    int left, top, width, height;
    const char* text;
};

inline void expectDesigned(const forms::Screen& s, const std::vector<Designed>& rows) {
    for (const Designed& d : rows) {
        const forms::Control* c = s.control(d.id);
        ASSERT_NE(c, nullptr) << s.id() << " " << d.id;
        EXPECT_EQ(c->parent, d.parent) << d.id;
        EXPECT_EQ(c->left, d.left) << d.id;
        EXPECT_EQ(c->top, d.top) << d.id;
        EXPECT_EQ(c->width, d.width) << d.id;
        EXPECT_EQ(c->height, d.height) << d.id;
        EXPECT_EQ(c->text, d.text) << d.id;
    }
}

}  // namespace designcheck
