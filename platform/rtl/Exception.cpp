/*
 * Takes over the message by moving it; plain text leaves the arguments empty.
 */
#include "platform/rtl/Exception.h"

#include <utility>

Exception::Exception(std::string message) : message_(std::move(message)) {}

Exception::Exception(TMessage message)
    : message_(std::move(message.text)), arguments_(std::move(message.arguments)) {}
