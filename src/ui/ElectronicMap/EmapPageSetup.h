// Start-up registration of the e-map page (view type 3) with the page registry.
#pragma once

namespace qDizid
{
void RegisterEmapPage();
} // namespace qDizid
