#pragma once

// Info: the developer's debug lines. Notice: the game's own lines a player at the console should
// see (where the saves are, no display or no sound device, a service working again). Error: bad
// content or a failing service.
enum class LogLevel { Info, Notice, Error };
