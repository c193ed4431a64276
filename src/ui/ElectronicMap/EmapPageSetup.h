// Start-up registration of the e-map page (view type EmapView) with the page registry.
#pragma once

namespace qDizid
{
void RegisterEmapPage();
} // namespace qDizid
