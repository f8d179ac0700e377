#pragma once

/// Makes the boot loader and the privacy gate known to their scenes.
void RegisterBootComponents();
