// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

// The core's test classes, one per logic class, run by one program without a GUI (coretests.cpp):
// the core is plain C++ on QtCore, and one program builds faster than one per class.
namespace tavorin::test {

using TestMaker = std::function<std::unique_ptr<QObject>()>;

inline std::vector<TestMaker> &coreTests()
{
    static std::vector<TestMaker> tests;
    return tests;
}

struct CoreTest
{
    explicit CoreTest(TestMaker make) { coreTests().push_back(std::move(make)); }
};

} // namespace tavorin::test

// Registers a test class of the core with the program that runs them all.
#define TAVORIN_CORE_TEST(TestClass)                                                               \
    static const tavorin::test::CoreTest registered##TestClass(                                    \
        [] { return std::make_unique<TestClass>(); });
