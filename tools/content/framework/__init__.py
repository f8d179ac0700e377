"""What every kind of content shares: sources, errors, outputs, the cache and the manifest."""
