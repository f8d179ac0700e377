#pragma once

/// Makes the start menu and the windows that both towers share known to the templates.
void RegisterMenuComponents();
