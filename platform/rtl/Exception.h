#pragma once

#include "platform/rtl/Format.h"
#include "platform/rtl/Object.h"

#include <exception>
#include <string>

// Base of the run-time library's errors. The message is shown to the user as it
// stands, so it is plain text, never a format.
class Exception : public TObject, public std::exception {
public:
    explicit Exception(std::string message);
    explicit Exception(TMessage message);

    // The whole message; what() ends at its first NUL, if it holds one.
    const std::string& Message() const { return message_; }
    // Where the format's arguments stand in the message.
    const std::vector<TTextSpan>& Arguments() const { return arguments_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
    std::vector<TTextSpan> arguments_;
};

// A text that is not a number, or a message that would not fit its buffer.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// A type-tested conversion to a class the object is not of.
class EInvalidCast : public Exception {
public:
    using Exception::Exception;
};
