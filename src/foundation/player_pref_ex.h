#pragma once

#include <optional>

#include "engine/storage/preferences.h"
#include "foundation/nrbf/nrbf_mapping.h"

/// The preference store, for whole objects too: each is kept as the Base64 text of its [MS-NRBF] stream. Nothing here
/// saves the store. Slow to compile: include it from .cpp files only.
///
/// Reading a damaged text, or an object of another type, throws `nrbf::StreamError`.
namespace drav::PlayerPrefEx {

namespace detail {
std::string Encode(const nrbf::Value& root);
/// None when the key is missing or its text is empty.
std::optional<nrbf::Graph> Decode(std::string_view key);
}  // namespace detail

/// Empties the whole store unless it was written under the present version text.
void init();
void setPrefVersion(std::string version);
std::string getPrefVersion();

inline std::string getString(std::string_view key) {
    return Prefs().GetString(key);
}
inline void setString(std::string_view key, std::string text) {
    Prefs().SetString(key, std::move(text));
}
inline int getInt(std::string_view key, int fallback) {
    return Prefs().GetInt(key, fallback);
}
inline void setInt(std::string_view key, int value) {
    Prefs().SetInt(key, value);
}

/// Stores the object and returns the stored text.
template <class T>
std::string ObjectToStr(std::string_view key, const T& object) {
    setString(key, detail::Encode(nrbf::Mapping<T>::Store(object)));
    return getString(key);
}

template <class T>
void setClass(std::string_view key, const T& object) {
    ObjectToStr(key, object);
}

template <class T>
void setList(std::string_view key, const std::vector<T>& list) {
    ObjectToStr(key, list);
}

template <class K, class V>
void setDic(std::string_view key, const std::map<K, V>& dictionary) {
    ObjectToStr(key, dictionary);
}

/// None when nothing is stored.
template <class T>
std::optional<T> getClass(std::string_view key) {
    auto graph = detail::Decode(key);
    if (!graph) return std::nullopt;
    T object{};
    nrbf::Load(*graph, graph->Root(), object);
    return object;
}

template <class T>
T getClass(std::string_view key, T fallback) {
    return getClass<T>(key).value_or(std::move(fallback));
}

template <class T>
std::optional<std::vector<T>> getList(std::string_view key) {
    return getClass<std::vector<T>>(key);
}

template <class K, class V>
std::map<K, V> getDic(std::string_view key) {
    return getClass(key, std::map<K, V>());
}

/// Like `getClass`, but gives none where that throws.
template <class T>
std::optional<T> StrToObject(std::string_view key) {
    try {
        return getClass<T>(key);
    } catch (const nrbf::StreamError&) {
        return std::nullopt;
    }
}

}  // namespace drav::PlayerPrefEx
