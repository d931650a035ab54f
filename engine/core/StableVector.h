#pragma once

#include <cstddef>
#include <utility>

namespace Engine {

// A sequence whose elements never move in memory while it grows: they live in fixed-size
// chunks that are kept, once made, until the sequence goes. An empty one owns no memory.
// Erasing moves the later elements down by one (by move assignment) and keeps the chunk, so a
// sequence that shrinks and grows again within its old size allocates nothing; std::deque
// frees and reallocates its blocks at their boundaries instead.
//
// T must be default-constructible and move-assignable. A vacated place is reset to T().
// Its storage is plain arrays rather than standard containers: events keep their handlers in
// one, and their header is included nearly everywhere.
template <typename T, std::size_t ChunkSize = 8>
class StableVector {
public:
    StableVector() = default;
    StableVector(const StableVector&) = delete;
    StableVector& operator=(const StableVector&) = delete;
    ~StableVector() {
        for (std::size_t i = 0; i < _chunkCount; ++i) {
            delete[] _chunks[i];
        }
        delete[] _chunks;
    }

    std::size_t size() const { return _size; }
    bool empty() const { return _size == 0; }

    T& operator[](std::size_t index) { return _chunks[index / ChunkSize][index % ChunkSize]; }
    const T& operator[](std::size_t index) const { return _chunks[index / ChunkSize][index % ChunkSize]; }

    void push_back(T&& value) {
        if (_size == _chunkCount * ChunkSize) {
            AddChunk();
        }
        (*this)[_size] = std::move(value);
        ++_size;
    }

    // Removes the element at index; the later ones move down by one.
    void erase(std::size_t index) {
        for (std::size_t i = index; i + 1 < _size; ++i) {
            (*this)[i] = std::move((*this)[i + 1]);
        }
        --_size;
        (*this)[_size] = T();
    }

    // Keeps the first count elements.
    void truncate(std::size_t count) {
        while (_size > count) {
            --_size;
            (*this)[_size] = T();
        }
    }

    void clear() { truncate(0); }

private:
    void AddChunk() {
        if (_chunkCount == _chunkCapacity) {
            const std::size_t capacity = _chunkCapacity == 0 ? 1 : 2 * _chunkCapacity;
            T** chunks = new T*[capacity];
            for (std::size_t i = 0; i < _chunkCount; ++i) {
                chunks[i] = _chunks[i];
            }
            delete[] _chunks;
            _chunks = chunks;
            _chunkCapacity = capacity;
        }
        _chunks[_chunkCount] = new T[ChunkSize]();
        ++_chunkCount;
    }

    T** _chunks = nullptr; // _chunkCount chunks of ChunkSize elements, room for _chunkCapacity
    std::size_t _chunkCount = 0;
    std::size_t _chunkCapacity = 0;
    std::size_t _size = 0;
};

} // namespace Engine
