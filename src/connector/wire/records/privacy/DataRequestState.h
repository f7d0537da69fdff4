#pragma once

/// Where a data-export or data-removal request stands.
enum class DataRequestState { None = 0, Pending = 1, Ready = 2, Expired = 3, Processed = 4 };
