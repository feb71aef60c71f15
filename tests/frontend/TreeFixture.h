// Tests that build trees do it as a parse engine would: they take the node
// pool and the identifier table for the test and give them back at the end,
// which frees every node and identifier of the test.
#pragma once

#include "frontend/Identifier.h"
#include "frontend/NodePool.h"

#include <gtest/gtest.h>

class TreeTest : public testing::Test {
protected:
    void SetUp() override {
        NodePool::instance().addUser();
        IdentifierTable::instance().addUser();
    }
    void TearDown() override {
        NodePool::instance().removeUser();
        IdentifierTable::instance().removeUser();
    }

    static Identifier* id(const char* text) { return Identifier::intern(text); }
};
