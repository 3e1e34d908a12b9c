#pragma once

// The one way the platform and command-line layers say that something could not be done: a
// Result holds either the value asked for or a Failure with the reason, in Spanish, ready for a
// message box or standard error. No exceptions cross these layers, and there is no "empty
// string means it worked" to misread.
//
// A Result has no conversion to bool on purpose: the older "optional reason" convention was true
// on failure, and code still written that way must fail to compile rather than silently invert.
// Ask Ok() instead.

#include <cassert>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace pemblor {

struct Failure {
    // What went wrong, in Spanish (UTF-8), naming the file or value where there is one.
    std::string Reason;
    // Which kind of failure, for callers that must tell kinds apart (the command line's exit
    // codes, the window's choice of message); 0 when the reason is all there is.
    int Code = 0;
};

inline Failure Fail(std::string reason, int code = 0) { return Failure{std::move(reason), code}; }

template <typename T>
class [[nodiscard]] Result {
    static_assert(!std::is_same_v<std::remove_cv_t<T>, Failure>, "a Failure is not a value");

  public:
    // Implicit both ways, so a function returns its value or Fail(...) as it would return either.
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(Failure failure) : state_(std::in_place_index<1>, std::move(failure)) {}

    bool Ok() const noexcept { return state_.index() == 0; }

    // Only when Ok().
    T& Value() & {
        assert(Ok());
        return *std::get_if<0>(&state_);
    }
    const T& Value() const& {
        assert(Ok());
        return *std::get_if<0>(&state_);
    }
    T&& Value() && {
        assert(Ok());
        return std::move(*std::get_if<0>(&state_));
    }
    T& operator*() & { return Value(); }
    const T& operator*() const& { return Value(); }
    T* operator->() { return &Value(); }
    const T* operator->() const { return &Value(); }

    // Only when !Ok(). Passing it on ("return r.Error();") carries the reason up unchanged.
    const Failure& Error() const {
        assert(!Ok());
        return *std::get_if<1>(&state_);
    }
    // The reason, or an empty string when the value is there.
    const std::string& Reason() const {
        static const std::string none;
        return Ok() ? none : Error().Reason;
    }
    int Code() const { return Ok() ? 0 : Error().Code; }

  private:
    std::variant<T, Failure> state_;
};

// "Done, or why not."
template <>
class [[nodiscard]] Result<void> {
  public:
    Result() = default;
    Result(Failure failure) : failure_(std::move(failure)) {}

    bool Ok() const noexcept { return !failure_.has_value(); }
    const Failure& Error() const {
        assert(!Ok());
        return *failure_;
    }
    const std::string& Reason() const {
        static const std::string none;
        return Ok() ? none : failure_->Reason;
    }
    int Code() const { return Ok() ? 0 : failure_->Code; }

  private:
    std::optional<Failure> failure_;
};

using Status = Result<void>;

// The Status of a finished step: Done() reads better than Status{} at a return.
inline Status Done() { return {}; }

}  // namespace pemblor
