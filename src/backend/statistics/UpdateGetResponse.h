#pragma once

namespace CorvaneApi {

/// A statistics record as it stood before an update and after it. Their periods are in UTC.
template <class T>
struct UpdateGetResponse {
    T Before;
    T After;
};

} // namespace CorvaneApi
