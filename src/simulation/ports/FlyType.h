#pragma once

/// The icon that flies to the top bar when a currency is gained.
enum class FlyType { Money, Gold, Platina };
