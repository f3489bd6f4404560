/*
 * Checks the As cast from a TObject pointer over a small class tree: an object passes for its own
 * class and for a base class, null passes, and an unrelated or less derived object raises
 * EInvalidCast.
 */
#include "platform/rtl/Cast.h"
#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

namespace {

class Base : public TObject {};
class Derived : public Base {};
class MoreDerived : public Derived {};
class Other : public TObject {};

TEST(As, GivesTheSameObjectForItsClassAndDerivedOnes) {
    Derived derived;
    MoreDerived more;
    TObject* asObject = &derived;
    EXPECT_EQ(As<Derived>(asObject), &derived);
    EXPECT_EQ(As<Base>(asObject), &derived);
    EXPECT_EQ(As<Derived>(static_cast<TObject*>(&more)), &more);
}

TEST(As, LetsAnEmptyPointerThrough) {
    TObject* none = nullptr;
    EXPECT_EQ(As<Derived>(none), nullptr);
}

TEST(As, RefusesAnyOtherClass) {
    Other other;
    Base base;
    for (TObject* object : {static_cast<TObject*>(&other), static_cast<TObject*>(&base)}) {
        try {
            As<Derived>(object);
            // Reached when As did not throw. FAIL returns from the test without throwing, so the
            // catch below cannot swallow it.
            FAIL();
        } catch (const EInvalidCast& e) {
            EXPECT_EQ(e.Message(), "Invalid class typecast");
        }
    }
}

} // namespace
