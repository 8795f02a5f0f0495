/// Makes every feature's components and assets known to the data files.
#pragma once

namespace app {

void RegisterGameTypes();

} // namespace app
