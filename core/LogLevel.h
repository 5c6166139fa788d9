#pragma once

enum class LogLevel { Info, Error };
