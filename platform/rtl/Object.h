#pragma once

// Root of every class of the layer and of the program. Objects are reached
// through pointers to it, so destruction must be virtual.
class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};
