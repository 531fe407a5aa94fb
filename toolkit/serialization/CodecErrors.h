#pragma once

#include <stdexcept>
#include <string>

// The failures of the value codec. They reach the caller of a save or load unchanged, so a
// damaged stored entry says what was wrong with it.

/// A text that its type cannot read (letters in a number, a vector with too few parts...).
class ValueFormatError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

/// A number text outside the range of its type.
class ValueOverflowError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

/// A type outside the codec's closed set.
class TypeNotSupportedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// A value of another type than the one asked for.
class TypeMismatchError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};
