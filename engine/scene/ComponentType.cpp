/*
 * Turns a type_info into readable class names: Demangle undoes the ABI's encoding, and
 * UnqualifiedName then cuts the namespaces off the result.
 */
#include "engine/scene/ComponentType.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Engine::Detail {

std::string Demangle(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so the owner has to release it with free
    // rather than delete.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string UnqualifiedName(const std::string& qualified) {
    // The namespaces end at the last "::" outside template arguments and parameter lists, so
    // "Zelt::Common::SingletonBehaviour<Foo::Bar>" keeps its argument whole.
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < qualified.size(); ++i) {
        const char c = qualified[i];
        if (c == '<' || c == '(') {
            ++depth;
        } else if ((c == '>' || c == ')') && depth > 0) {
            --depth;
        } else if (c == ':' && depth == 0 && i + 1 < qualified.size() && qualified[i + 1] == ':') {
            // For "A::B<C::D>" start becomes 3 and stays there, as the inner "::" is met at depth
            // 1: the result is "B<C::D>".
            start = i + 2;
            ++i;
        }
    }
    return qualified.substr(start);
}

} // namespace Engine::Detail
