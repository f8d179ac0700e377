"""The compiler of scenes, object templates and UI packages. See docs/engine.md."""
