"""The main game's tables: schema, record classes, CSV compiler and content rules."""
