#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

// An operation that a type deliberately does not offer (resetting a routine, for example).
class NotSupportedError : public std::logic_error {
public:
    explicit NotSupportedError(const std::string& what) : std::logic_error(what) {}
};

// An operation that is declared by an interface but has no implementation in this type.
class NotImplementedError : public std::logic_error {
public:
    explicit NotImplementedError(const std::string& what = "The method or operation is not implemented.")
        : std::logic_error(what) {}
};

// A call made with an argument that the operation refuses.
class ArgumentError : public std::invalid_argument {
public:
    explicit ArgumentError(const std::string& what) : std::invalid_argument(what) {}
};

// A call made when the object is not in a state that allows it.
class InvalidOperationError : public std::logic_error {
public:
    explicit InvalidOperationError(const std::string& what) : std::logic_error(what) {}
};

} // namespace Engine
